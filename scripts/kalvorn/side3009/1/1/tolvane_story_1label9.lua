local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t4.jpg","chara/qk_01e_sup.png","chara/qk_01_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('うむ。やはり暖かい。お前を呼んで、正解で\nあった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カ、カルヴォルンさん、これはさすがに困り\nます！');","KWA();","NAM('$OWNER');","NAR('起き上がろうとしても、肩に回された腕がび\nくともしない。');","KWA();","EEN('label10');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
