local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t3.jpg","chara/qk_d_04es_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$OWNER');","NAR('人影は答えない。ただ、浅く荒い息遣いだけ\nが聞こえてくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('待ってください、今、明かりを……！');","KWA();","EEN('label4');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
