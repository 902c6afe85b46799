local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s019_t2.jpg","chara/qk_d_woman5_lg_l.png","chara/qk_d_man4_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","MOV('4','0','0');","SET('4','3');","SET('6','3');","SWA('1');","NAM('$OWNER');","NAR('次の駅に着くと、大勢の人がどっと乗り込ん\nできた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(押される……！)');","KWA();","EEN('label11');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
