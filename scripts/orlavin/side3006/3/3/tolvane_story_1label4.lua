local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('作戦書まで書いたのに、朝から手が震えてし\nまってね。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAME、気づいていたかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('全然、気づきませんでした。いつもどおりに\n見えましたよ。');","KWA();","EEN('label5');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
