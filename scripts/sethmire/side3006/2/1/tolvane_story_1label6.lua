local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おかえり、$FIRSTNAME。楽しそうだったね。');","KWA();","NAM('オルラヴィン');","MES('二人が帰ってくるのが見えたから、迎えに出\nてきたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('た、ただいま……。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは、にこにこしながら私た\nちを見比べている。');","KWA();","EEN('label7');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
