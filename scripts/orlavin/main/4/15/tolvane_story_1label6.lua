local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('夕餉の支度はできております。今夜は、皆の\n帰りが遅いそうなので。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう作ってくれたんですか。ありがとうござ\nいます。材料は明日に回しますね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(台所から、お出汁のいい匂いがする)');","KWA();","EEN('label7');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
