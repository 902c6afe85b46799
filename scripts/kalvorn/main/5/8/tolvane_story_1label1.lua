local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ea_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('おはようございます、家主殿。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……みんな、まだ寝てるんですか？');","KWA();","NAM('タムリゼル');","MES('カルヴォルンたちなら、朝早く町へ出かけま\nした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんと二人きり……あんなこと\nがあったばかりなのに)');","KWA();","EEN('label2');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
