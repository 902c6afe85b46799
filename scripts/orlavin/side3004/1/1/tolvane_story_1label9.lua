local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ごめん、歩くのが速かったね。大丈夫かい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、すみません。人に押されてしまって。');","KWA();","NAM('オルラヴィン');","MES('謝ることはないよ。君を置いて先に行った、\n僕が悪いんだ。');","KWA();","EEN('label10');"] ]]
function story_3300400010003()
	setupResource(a)
	startScript(b)
end
story_3300400010003()
