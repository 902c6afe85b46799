local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('じゃあ、下で待ってるからな、$FIRSTNAMEちゃ\nん！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……今日は朝から晩まで、ずっとこの調子\nなのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい……。');","KWA();","NAM('$OWNER');","NAR('足音が、どたどたと階段を駆け下りていく。');","KWA();","EEN('label8');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
