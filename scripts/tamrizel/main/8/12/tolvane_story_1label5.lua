local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f20c_lg_r.png","chara/qk_01ea_lg_l.png","chara/qk_01_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('どうした。申し開きもできぬか。');","KWA();","NAM('タムリゼル');","MES('主を捨てるのではありませぬ。主を守り、\n$LASTNAME殿のおそばに残るのです。');","KWA();","NAM('カルヴォルン');","MES('欲張りな奴め。二つとも取るつもりか。');","KWA();","NAM('カルヴォルン');","MES('以前の貴様なら、迷わず一つを捨てたであろ\nうに。');","KWA();","EEN('label6');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
