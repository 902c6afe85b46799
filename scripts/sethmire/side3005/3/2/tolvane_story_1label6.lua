local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん。これ、受け取ってくれ。');","KWA();","NAM('$OWNER');","NAR('ふたの開いた箱の中に、苺をのせたハートの\nチョコが並んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます！');","KWA();","NAM('セスマイア');","MES('食ってみてくれ。……感想、聞かせてくれよ\nな。');","KWA();","EEN('label7');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
