local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……そう、ですか。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんはふいと顔をそむけた。その\n耳の先が、桜よりも赤い。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ……今の、言わないほうがよかったか\nな)');","KWA();","FOU('0','0','0');","CSK('2');","EEN('NULL');"] ]]
function story_3300700010006()
	setupResource(a)
	startScript(b)
end
story_3300700010006()
