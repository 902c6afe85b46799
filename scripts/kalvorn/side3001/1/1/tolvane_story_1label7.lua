local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_01e_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('気づけば俺は、$FIRSTNAMEの部屋の戸を、音を\n立てぬように開けていた。');","KWA();","NAM('$OWNER');","NAR('この部屋には誰も入るな。屋敷に来た最初の\n夜、$FIRSTNAMEはそう言い渡したはずだ。');","KWA();","NAM('カルヴォルン');","MES('(……顔を見るだけだ。すぐに出ていく)');","KWA();","EEN('label8');"] ]]
function story_3300100010001()
	setupResource(a)
	startScript(b)
end
story_3300100010001()
