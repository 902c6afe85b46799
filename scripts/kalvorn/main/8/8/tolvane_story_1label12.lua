local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_03ac_up.png","chara/qk_03_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('じゃあ、二人は宙に浮いた箱の中ってことか\nい。');","KWA();","NAM('オルラヴィン');","MES('刻限まで、もうほとんど時間がないのに。');","KWA();","EEN('label13');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
