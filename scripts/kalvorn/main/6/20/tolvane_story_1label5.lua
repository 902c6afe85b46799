local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_d_eye_01da_f2.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('カルヴォルン');","MES('城を捨ててでも、四人で生き延びよというこ\nとだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お殿様が、そんなことを……。');","KWA();","NAM('カルヴォルン');","MES('俺は、拒んだ。主を置いて逃げる家臣がどこ\nにおる、と。');","KWA();","NAM('$OWNER');","NAR('湯の表面に、天井からしずくがひとつ、ぽた\nりと落ちた。');","KWA();","EEN('label6');"] ]]
function story_1100060020()
	setupResource(a)
	startScript(b)
end
story_1100060020()
