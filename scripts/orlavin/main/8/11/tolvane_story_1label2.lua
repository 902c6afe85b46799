local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('あら、榊くん。おはよう。');","KWA();","NAM('ゼンブロート');","MES('ゆうべの台風、すごかったわね。うちのほう\nは停電していたのよ。');","KWA();","EEN('label3');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
