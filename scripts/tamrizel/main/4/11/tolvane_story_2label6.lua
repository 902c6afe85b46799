local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f8c_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('ほら、タムリゼルも飲めって。お前の分の杯\nも、ちゃんと取ってあるんだぜ。');","KWA();","NAM('タムリゼル');","MES('セスマイア。今は、この方と話をしているの\nです。');","KWA();","NAM('セスマイア');","MES('今夜は朝まで飲むんだ。な、$FIRSTNAMEちゃん\nもこっち来いよ。');","KWA();","NAM('$OWNER');","NAR('お酒の匂いをぷんぷんさせて、セスマイアさ\nんは私の腕を引っぱった。');","KWA();","EEN('NULL');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
