local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_direct226.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('チンピラ');","MES('兄貴……あいつの目、やべえっすよ……。');","KWA();","NAM('$OWNER');","NAR('男たちは刃物を構えたまま、じりじりと後ず\nさりを始めた。');","KWA();","EEN('label7');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
