local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ea_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('揺らぎが起きた時刻と場所を、書き留めてい\nただきたいのです。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、卓の上に一冊の手帳を置\nいた。');","KWA();","NAM('タムリゼル');","MES('私の揺らぎと突き合わせれば、何かが見える\nかもしれません。');","KWA();","EEN('label3');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
