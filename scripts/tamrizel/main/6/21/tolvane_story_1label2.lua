local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('いや、カルヴォルンならありえるかもしれな\nいよ。');","KWA();","NAM('オルラヴィン');","MES('城が落ちず、カルヴォルンが生き延びて、や\nがて天下に名を轟かせたとしたら。');","KWA();","NAM('オルラヴィン');","MES('この国の人たちがその装いに倣っても、不思\n議じゃない。');","KWA();","EEN('label3');"] ]]
function story_1100060021()
	setupResource(a)
	startScript(b)
end
story_1100060021()
