local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('慌てなくても大丈夫だよ。今日は玄関で転ば\nないようにね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('こ、転びません！');","KWA();","EEN('label12');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
