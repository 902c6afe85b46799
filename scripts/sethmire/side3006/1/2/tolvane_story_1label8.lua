local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、ばれんたいんに俺に菓子を\nくれたろ。');","KWA();","NAM('セスマイア');","MES('だから、ちゃんとお返しがしてえんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……。');","KWA();","EEN('label9');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
