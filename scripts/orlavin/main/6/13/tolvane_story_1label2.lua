local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct179.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(この道、最初の頃にも一緒に歩いたっけ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(自動ドアにびっくりして、私の手を握って\nきて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ファミレスで、名刺を見せてくれて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの頃は、こんな日が来るなんて、思って\nもみなかった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ずっと一緒にいられる気がしてた)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
