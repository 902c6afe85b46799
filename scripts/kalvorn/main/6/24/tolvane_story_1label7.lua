local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01ad_sup.png","chara/qk_01_f1a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('この家は、俺の城であった。');","KWA();","NAM('カルヴォルン');","MES('四百年の果てで、俺はお前という新しい主を\n得た。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('主って……私が、ですか。');","KWA();","NAM('カルヴォルン');","MES('家主であろう。俺は、その城を守る一人の将\nにすぎなかった。');","KWA();","NAM('カルヴォルン');","MES('その役目を、今宵かぎりで解いてはもらえぬ\nだろうか。');","KWA();","EEN('label8');"] ]]
function story_1100060024()
	setupResource(a)
	startScript(b)
end
story_1100060024()
