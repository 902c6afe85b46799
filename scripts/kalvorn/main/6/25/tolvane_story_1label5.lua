local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01ad_sup.png","chara/qk_01_f1a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('泣くなら俺の前で泣けと、そう申したのは俺\nのほうであったな。');","KWA();","NAM('カルヴォルン');","MES('……扇を、貸せ。');","KWA();","EEN('label6');"] ]]
function story_1100060025()
	setupResource(a)
	startScript(b)
end
story_1100060025()
