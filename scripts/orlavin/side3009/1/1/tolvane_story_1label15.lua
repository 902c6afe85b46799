local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f20_up.png"],"sounds":["sound/qk_03_3090_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('少しだけだよ。晩ごはんの支度まで、まだ時\n間があるから。');","KWA();","NAM('オルラヴィン');","MES('君と、この温かさを分け合いたいんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('で、でも……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('誰かが来たら、どうするんですか。');","KWA();","NAM('$OWNER');","NAR('迷っていると、伸びてきた手が、私の手首を\nそっとつかんだ。');","KWA();","STO('0');","EEN('label16');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
