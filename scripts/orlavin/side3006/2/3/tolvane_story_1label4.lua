local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('げほっ、げほっ……。お、おかえり、\n$FIRSTNAMEちゃん。');","KWA();","NAM('$OWNER');","NAR('髪も服も真っ黒で、まるで煙突の掃除でもし\nてきたみたいだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、その顔……！');","KWA();","EEN('label5');"] ]]
function story_3300600020003()
	setupResource(a)
	startScript(b)
end
story_3300600020003()
