local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct68.jpg","chara/qk_01ad_up.png","chara/qk_01_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('これを持て、$FIRSTNAME。');","KWA();","NAM('カルヴォルン');","MES('元服の折に、殿より賜った守り刀だ。');","KWA();","NAM('カルヴォルン');","MES('扇はお前の書物に。これは、お前の身に。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('扇だけでも、もう十分すぎるのに……。');","KWA();","EEN('label6');"] ]]
function story_1100080013()
	setupResource(a)
	startScript(b)
end
story_1100080013()
