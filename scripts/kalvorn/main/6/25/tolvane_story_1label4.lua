local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01ad_sup.png","chara/qk_01_f19a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('四百年前へ連れてゆけば、お前はそれをすべ\nて失う。');","KWA();","NAM('カルヴォルン');","MES('お前はこの世でお前の道を行き、俺はあちら\nで俺の道を行く。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('並び立つって……言ったじゃないですか。');","KWA();","NAM('カルヴォルン');","MES('言うた。今も、そのつもりだ。');","KWA();","NAM('カルヴォルン');","MES('四百年を隔てても、互いに名を上げれば、並\nび立つことはできる。');","KWA();","EEN('label5');"] ]]
function story_1100060025()
	setupResource(a)
	startScript(b)
end
story_1100060025()
