local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('遠くにいる人と話せる道具です。職場に今日\nのことを伝えないと。');","KWA();","NAM('カルヴォルン');","MES('よかろう、許す。ただし手短に済ませよ、\n$FIRSTNAME。俺を待たせるな。');","KWA();","NAM('$OWNER');","NAR('偉そうなお許しをもらって、私は逃げるよう\nに廊下へ出た。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
