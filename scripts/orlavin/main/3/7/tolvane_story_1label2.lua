local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('……ふう。通り抜けてしまえば、なんてこと\nないね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう、手を離しても大丈夫ですか？');","KWA();","NAM('オルラヴィン');","MES('あっ、ごめん。つい握りしめたままだった。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは照れくさそうに笑って、\nようやく手を離した。');","KWA();","EEN('label3');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
