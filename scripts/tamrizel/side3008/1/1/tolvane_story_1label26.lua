local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('この時代では、年の初めに文を送り合うと聞\nきました。');","KWA();","NAM('$OWNER');","NAR('差し出されたのは、筆で書かれた一枚の年賀\n状だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私に、ですか？');","KWA();","FOU('0','0','0');","EEN('label27');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
