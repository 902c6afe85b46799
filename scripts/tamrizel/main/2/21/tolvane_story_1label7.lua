local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('タムリゼル殿。先ほどは、驚かせてしまい申\nし訳ありません。');","KWA();","NAM('$OWNER');","NAR('それまで黙っていた榊さんが、両手をついて\n静かに頭を下げた。');","KWA();","EEN('label8');"] ]]
function story_1100020021()
	setupResource(a)
	startScript(b)
end
story_1100020021()
