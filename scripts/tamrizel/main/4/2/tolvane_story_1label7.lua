local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f8c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(待つだけなら、家の中でもいいのに……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……タムリゼルさん？');","KWA();","NAM('タムリゼル');","MES('あなたは、ひどい顔色をしている。何があり\nました。');","KWA();","NAM('$OWNER');","NAR('眼鏡の奥の目が、まっすぐに私をのぞき込ん\nだ。');","KWA();","EEN('NULL');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
