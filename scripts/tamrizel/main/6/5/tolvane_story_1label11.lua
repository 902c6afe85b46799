local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg","chara/qk_02ca_lg_r.png","chara/qk_02_f8_lg_r.png","chara/qk_03ca_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('へっ。たまには俺だって役に立つだろ。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAME、君のおかげだよ。');","KWA();","NAM('オルラヴィン');","MES('君があそこで叫ばなかったら、僕らは間に合\nわなかった。');","KWA();","NAM('オルラヴィン');","MES('タムリゼルを止めてくれて、本当にありがと\nう。');","KWA();","EEN('NULL');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
