local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_d_coldavir_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('コルダヴィル');","MES('親戚ねえ。そんな話、あたしは一度も聞いた\nことがないけど。');","KWA();","NAM('オルラヴィン');","MES('急な話でしたから。$FIRSTNAMEも、まだ戸惑っ\nているくらいです。');","KWA();","NAM('コルダヴィル');","MES('……本当なの、$FIRSTNAMEちゃん。');","KWA();","EEN('label9');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
