local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('お前なあ、簡単に言うなよ……。');","KWA();","NAM('セスマイア');","MES('家主さんだって、俺らがいつまでも居座った\nら困るだろ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え、えっと……困るとか、そういうことじゃ\nなくて……。');","KWA();","EEN('label8');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
