local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('昼間、川べりで草を食んでいるところを見つ\nけた。こやつのほうから寄ってきたぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それで、そのまま乗って帰ってきちゃったん\nですね……。');","KWA();","NAM('カルヴォルン');","MES('当然だ。馬は乗るためにいる。');","KWA();","EEN('label7');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
