local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_05ea_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('一服のお茶が、刀よりも人を強くする……そ\nんな味がしました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんの言葉を、そのまま借りて\nしまった)');","KWA();","EEN('label7');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
