local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('(お、効いたか？)');","KWA();","NAM('$OWNER');","NAR('$FIRSTNAMEちゃんの布団がもぞりと動いて……\nそれきり、また寝息が聞こえてきた。');","KWA();","NAM('セスマイア');","MES('(効いてねえ)');","KWA();","EEN('label17');"] ]]
function story_3300200010002()
	setupResource(a)
	startScript(b)
end
story_3300200010002()
