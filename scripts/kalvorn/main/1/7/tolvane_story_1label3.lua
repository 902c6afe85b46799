local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('聞け、$FIRSTNAME。守りも検分も、お前の務め\nではない。');","KWA();","NAM('カルヴォルン');","MES('お前には、俺の身の回りの世話をさせる。');","KWA();","NAM('$OWNER');","NAR('身の回りの世話。つまり、召使いになれとい\nうことらしい。');","KWA();","EEN('label4');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
