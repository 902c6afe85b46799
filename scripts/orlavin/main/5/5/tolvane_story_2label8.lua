local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('女性');","MES('あなたも、署名してくれるわよね。');","KWA();","NAM('女性');","MES('この国の言葉を守るための署名よ。');","KWA();","NAM('$OWNER');","NAR('差し出された用紙から顔を上げて、私は息を\nのんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('へ、編集長……！？');","KWA();","EEN('NULL');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
