local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_lg_m.png","chara/qk_01_f20_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ち、違います！\u3000寂しいとか、そんなのじゃ\nなくて……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ただ、夢見が悪かっただけです。');","KWA();","NAM('カルヴォルン');","MES('ほう。顔を真っ赤にして言われても、信じら\nれんな。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
