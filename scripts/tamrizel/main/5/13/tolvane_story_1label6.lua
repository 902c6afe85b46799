local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg","chara/qk_04bc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ええ。会長殿と出会えたのも、元はカルヴォ\nルンのおかげです。');","KWA();","NAM('タムリゼル');","MES('会長殿の蔵書を図書館へ運ぶ仕事を、あの者\nの会社が請け負ったのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんの会社が……！');","KWA();","EEN('label7');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
