local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('親戚、だと？\u3000俺がいつから、お前の縁者に\nなったのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('しっ……静かに。ここは、私に話を合わせて\nください。');","KWA();","NAM('カルヴォルン');","MES('俺に、偽りを申せと言うのか。');","KWA();","EEN('label2');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
