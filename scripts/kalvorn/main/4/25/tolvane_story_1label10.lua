local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_lg_r.png","chara/qk_01_f8_lg_r.png","chara/qk_d_guard_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('振り下ろされた警棒が、甲高い音を立てて床\nを転がった。');","KWA();","EEN('label11');"] ]]
function story_1100040025()
	setupResource(a)
	startScript(b)
end
story_1100040025()
