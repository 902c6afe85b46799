local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct68.jpg","chara/qk_01ad_sup.png","chara/qk_01_f1a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('受け取れ。');","KWA();","NAM('$OWNER');","NAR('ためらいながら、短刀を両手で受け取った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('重いです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人が、ずっと背負ってきた重さだ)');","KWA();","NAM('カルヴォルン');","MES('俺の魂の半分だと思え。');","KWA();","NAM('$OWNER');","NAR('黒い鞘には、千鳥の模様が細かく彫り込まれ\nていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('千鳥……。');","KWA();","EEN('NULL');"] ]]
function story_1100080013()
	setupResource(a)
	startScript(b)
end
story_1100080013()
