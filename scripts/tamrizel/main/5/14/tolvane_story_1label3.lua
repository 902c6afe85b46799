local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct113.jpg","chara/qk_04bc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('雨には慣れております。戦の折には、雨の中\nで夜を明かしたことも。');","KWA();","NAM('$OWNER');","NAR('そう言うなり、タムリゼルさんは屋根の外へ\n踏み出そうとした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('待ってください！\u3000一緒に入ればいいじゃな\nいですか。');","KWA();","NAM('タムリゼル');","MES('一緒に……？');","KWA();","EEN('label4');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
