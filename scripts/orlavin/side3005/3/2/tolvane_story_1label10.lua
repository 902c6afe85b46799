local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('朝ごはんが済むと、ほかのみんなはそれぞれ\n出かけていった。');","KWA();","NAM('$OWNER');","NAR('居間に残ったのは、私とオルラヴィンさんの\n二人だけだった。');","KWA();","NAM('オルラヴィン');","MES('静かになったね。$FIRSTNAME、お茶でも淹れよ\nうか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。');","KWA();","EEN('NULL');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
