local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t2.jpg","chara/qk_04c_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたが行きたいのなら、お供いたします。\n騒がしいのは、少々苦手ですが……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ、無理しなくていいですよ。');","KWA();","EEN('label6');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()
