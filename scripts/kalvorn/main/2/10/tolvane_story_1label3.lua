local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんは手綱を引くと、ひらりと\n馬の背から飛び降りた。');","KWA();","NAM('カルヴォルン');","MES('町を一回りしてきたが、お前の姿はどこにも\nなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('まさか、その馬に乗って町を走り回ってたん\nですか！？');","KWA();","EEN('label4');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
