local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('代わりに、ほら。');","KWA();","NAM('$OWNER');","NAR('大きな手が、私の頭を遠慮なしにかき回して\nいく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう、髪がぐしゃぐしゃです……。');","KWA();","EEN('label13');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
