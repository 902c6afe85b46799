local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg","chara/qk_01ca_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ここから、俺はこの世に来た。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。湯船で眠ってた私の上に、いきな\nり。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの夜のことは、今思い出しても恥ずかし\nい)');","KWA();","NAM('カルヴォルン');","MES('時折、確かめに来るのだ。揺らぎの道が、ま\nだ閉じておるかどうか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……私は、閉じていてほしいです。');","KWA();","EEN('NULL');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
