local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_direct226.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。こんなに大勢……)');","KWA();","EEN('label12');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
