local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t2.jpg","chara/qk_01c_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('それより、顔が赤いぞ、$FIRSTNAME。川風に当\nたりすぎたか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そうです！\u3000風のせいです！');","KWA();","NAM('カルヴォルン');","MES('そうか。ならば、そういうことにしておいて\nやろう。');","KWA();","NAM('$OWNER');","NAR('笑いを含んだ声が、夕暮れの土手へと流れて\nいった。');","KWA();","EEN('NULL');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
