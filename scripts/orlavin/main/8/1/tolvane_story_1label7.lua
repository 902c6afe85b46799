local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03ea_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('約束したからね。毎日、作るって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あと何回、って数えるのは、もうやめよう)');","KWA();","EEN('label8');"] ]]
function story_1100080001()
	setupResource(a)
	startScript(b)
end
story_1100080001()
